#pragma once

/// The root of a save record. A new record is the empty save, and it lists its fields for JSON.
class BaseSaveData {
public:
    virtual ~BaseSaveData() = default;
    bool operator==(const BaseSaveData&) const = default;

    /// Folds in another copy of the same kind of record. True means that the copy was newer in a way that matters.
    virtual bool Merge(const BaseSaveData& data) = 0;
};
