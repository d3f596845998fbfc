/*
 * Turns values into JSON text and back through one visiting interface, implemented by a writer and
 * a reader. Each keeps a stack of pointers into a JSON tree: entering a field or item pushes its
 * node, leaving pops it, and values are written to or read from the top. WriteWith prints the tree
 * once the visit has filled it; ReadWith checks the nesting, parses the whole text and only then
 * visits.
 */
#include "engine/data/record.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Engine {
namespace {

constexpr int MAX_DEPTH = 64;

// A slot is null when entered and stays null if nothing is written, which is how an empty optional
// comes out. The pointers stay good because a container grows only while it is on top, with none
// of its children on the stack.
class Writer final : public Archive {
public:
    nlohmann::ordered_json Root;

    bool IsReading() const override { return false; }

private:
    nlohmann::ordered_json& Top() { return *m_Stack.back(); }

    bool EnterField(std::string_view key) override {
        m_Stack.push_back(&Top()[std::string(key)]);
        return true;
    }
    void EnterItem(std::size_t) override { m_Stack.push_back(&Top().emplace_back()); }
    void Leave() override { m_Stack.pop_back(); }
    bool BeginRecord() override {
        Top() = nlohmann::ordered_json::object();
        return true;
    }
    std::size_t BeginList(std::size_t size) override {
        Top() = nlohmann::ordered_json::array();
        return size;
    }
    std::vector<std::string> Keys() const override { return {}; }
    bool Present(bool held) override { return held; }
    bool IsText() const override { return false; }
    void Integer(std::int64_t& value, std::int64_t, std::int64_t) override { Top() = value; }
    void Value(bool& value) override { Top() = value; }
    /// By way of its shortest text, so that 0.1f is written as 0.1.
    void Value(float& value) override {
        char text[32];
        double widened = 0;
        // Widened directly, 0.1f would be the double 0.10000000149011612; read back from "0.1" it
        // is the double 0.1.
        std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, widened);
        Top() = widened;
    }
    void Value(double& value) override { Top() = value; }
    void Value(std::string& value) override { Top() = value; }

    std::vector<nlohmann::ordered_json*> m_Stack{&Root};
};

/// A null reads as an empty list or text, and leaves any other value as it is.
class Reader final : public Archive {
public:
    explicit Reader(const nlohmann::json& root) : m_Stack{{&root}} {}

    bool IsReading() const override { return true; }

private:
    // One level of the path to the current value. For a list item Key is empty and Index tells the
    // place.
    struct Step {
        const nlohmann::json* Value;
        std::string_view Key;
        std::size_t Index = 0;
    };

    const nlohmann::json& Top() const { return *m_Stack.back().Value; }

    /// Whether there is a value to read; throws when there is one of another kind.
    bool Expect(bool fits, std::string_view kind) const {
        if (fits || Top().is_null()) {
            return fits;
        }
        // The root is skipped, as "$" stands for it. Count in the third of Items gives
        // "$.Items[2].Count".
        std::string path;
        for (auto step = m_Stack.begin() + 1; step != m_Stack.end(); ++step) {
            path += step->Key.empty() ? fmt::format("[{0}]", step->Index) : fmt::format(".{0}", step->Key);
        }
        throw JsonError(fmt::format("expected {0} at ${1}", kind, path));
    }

    bool EnterField(std::string_view key) override {
        const auto found = Top().find(key);
        if (found == Top().end()) {
            return false;
        }
        m_Stack.push_back({&*found, found.key()});
        return true;
    }
    void EnterItem(std::size_t index) override { m_Stack.push_back({&Top()[index], {}, index}); }
    void Leave() override { m_Stack.pop_back(); }
    bool BeginRecord() override { return Expect(Top().is_object(), "an object"); }
    std::size_t BeginList(std::size_t) override { return Expect(Top().is_array(), "a list") ? Top().size() : 0; }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& item : Top().items()) {
            keys.push_back(item.key());
        }
        return keys;
    }
    bool Present(bool) override { return !Top().is_null(); }
    bool IsText() const override { return Top().is_string(); }

    void Integer(std::int64_t& value, std::int64_t min, std::int64_t max) override {
        // Up to 2^53 a double holds every whole number exactly; beyond that, the number in the
        // text may already have been rounded.
        constexpr double EXACT_LIMIT = 0x1p53;
        const nlohmann::json& number = Top();
        // An unsigned number above INT64_MAX would turn negative when converted, and might then
        // pass the range check.
        bool fits =
            number.is_number_integer() && (!number.is_number_unsigned() || number.get<std::uint64_t>() <= INT64_MAX);
        if (number.is_number_float()) {
            const double real = number.get<double>();
            fits = real == std::trunc(real) && std::abs(real) <= EXACT_LIMIT;
        }
        // `fits` comes first, so that a null, a fraction or a huge double is never converted to an
        // integer.
        if (Expect(fits && number.get<std::int64_t>() >= min && number.get<std::int64_t>() <= max,
                   "a whole number in range")) {
            value = number.get<std::int64_t>();
        }
    }
    void Value(bool& value) override {
        if (Expect(Top().is_boolean(), "true or false")) {
            value = Top().get<bool>();
        }
    }
    void Value(float& value) override {
        // 1e300 is finite as a double but not as a float, and is refused.
        if (Expect(Top().is_number() && std::isfinite(Top().get<float>()), "a number")) {
            value = Top().get<float>();
        }
    }
    void Value(double& value) override {
        if (Expect(Top().is_number(), "a number")) {
            value = Top().get<double>();
        }
    }
    void Value(std::string& value) override {
        value = Expect(Top().is_string(), "a text") ? Top().get<std::string>() : "";
    }

    std::vector<Step> m_Stack;
};

// Counts open brackets outside quotes, so that the 65th level is refused before any tree is built.
// Whether brackets match is left to the parser.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // Steps over the character after a backslash, so that an escaped quote does not end
            // the text.
            i += c == '\\';
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH) {
            throw JsonError("nested too deeply");
        }
    }
}

} // namespace

// Cuts the first key off `keys`. From "x, y" it returns "x" and leaves ", y"; the next call skips
// the separator and returns "y". An exhausted list gives an empty key.
std::string_view Archive::TakeKey(std::string_view& keys) {
    keys.remove_prefix(std::min(keys.find_first_not_of(", "), keys.size()));
    const std::string_view key = keys.substr(0, keys.find_first_of(", "));
    keys.remove_prefix(key.size());
    return key;
}

void Archive::Visit(Vec2& vector) {
    if (BeginRecord()) {
        Named("x, y", vector.x, vector.y);
    }
}

void Archive::Visit(Vec3& vector) {
    if (BeginRecord()) {
        Named("x, y, z", vector.x, vector.y, vector.z);
    }
}

void Archive::Visit(Vec4& vector) {
    if (BeginRecord()) {
        Named("x, y, z, w", vector.x, vector.y, vector.z, vector.w);
    }
}

void Archive::Visit(Int2& vector) {
    if (BeginRecord()) {
        Named("x, y", vector.x, vector.y);
    }
}

// The writer is never at a text, so writing takes the record form.
void Archive::Visit(Color& color) {
    if (IsText()) {
        std::string text;
        Value(text);
        const std::optional<Color> parsed = Color::Parse(text);
        if (!parsed) {
            throw JsonError("\"" + text + "\" is not a colour");
        }
        color = *parsed;
    } else if (BeginRecord()) {
        Named("r, g, b, a", color.r, color.g, color.b, color.a);
    }
}

// An element of std::vector<bool> is a proxy that cannot bind to bool&, so a copy is visited and
// stored back.
void Archive::VisitItem(std::vector<bool>& list, std::size_t index) {
    bool item = list[index];
    Value(item);
    list[index] = item;
}

std::string Json::WriteWith(const std::function<void(Archive&)>& visit, Layout layout) {
    constexpr int INDENT = 2;
    Writer writer;
    visit(writer);
    const bool compact = layout == Layout::Compact;
    // Indent -1 keeps everything on one line. Bytes that are not UTF-8 become the replacement
    // character, where the default handler would throw.
    return writer.Root.dump(compact ? -1 : INDENT, ' ', compact, nlohmann::ordered_json::error_handler_t::replace);
}

void Json::ReadWith(std::string_view text, const std::function<void(Archive&)>& visit) {
    CheckDepth(text);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Its own message quotes the text, which may be anyone's.
        throw JsonError(fmt::format("not valid JSON at byte {0}", error.byte));
    } catch (const nlohmann::json::exception&) {
        // Reached by a number such as 1e999, which no double can hold.
        throw JsonError("a number is too large");
    }
    Reader reader(root);
    visit(reader);
}

} // namespace Engine
