#pragma once
// An arrangement is a named list of backdrop pieces, in content/backdrops/<name>.txt (the README there has the
// format). A level's source names its backdrop in one line, and the importer expands that into Preset records.

#include <stdexcept>
#include <string_view>
#include <vector>

struct Preset;

/// An arrangement that is missing or malformed. The message names the file and the line.
class ArrangementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The pieces of one or more arrangements, back to front: "harbour_quay" or "harbour_quay rain". They are checked
/// against the catalogue, so a run must be under way. Throws ArrangementError.
std::vector<Preset> ExpandArrangements(std::string_view names);
