#pragma once
// One installed font file at one weight. Typefaces are opened on first use and, being the same in every run, are
// kept until the program ends. Main thread only.

#include "engine/text/font.h"

#include <string>

struct FT_FaceRec_;

namespace Engine {

class Typeface {
public:
    /// Outlines and advances come out of Handle() in these units.
    static constexpr int UNITS_PER_EM = 1 << 16;

    /// The upright member of the family that is nearest in weight; none when the family is not installed.
    static const Typeface* Find(const std::string& family, FontWeight weight);
    /// Any installed typeface that has the character, a plain sans for preference.
    static const Typeface* FindWith(char32_t character, FontWeight weight);
    /// Reads the list of installed fonts on another thread, so that the first text need not wait for it. Only the
    /// first call does anything.
    static void ReadInstalledAhead();

    explicit Typeface(FT_FaceRec_* handle) : m_Handle(handle) {}
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Has(char32_t character) const;
    FT_FaceRec_* Handle() const { return m_Handle; }

private:
    FT_FaceRec_* m_Handle;
};

} // namespace Engine
