#include "tools/utils/keys_class_creator.h"

#include "platform/storage/files.h"

#include <fmt/format.h>

#include <stdexcept>

namespace PorthavenFramework::Core::Utils {
namespace {

std::string UpperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool IsName(std::string_view text) {
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, isWordCharacter);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

bool KeysClassCreator::MakesName(const std::string& key) {
    return IsName(UpperCase(key));
}

std::string KeysClassCreator::Source(const std::string& nameSpace, const std::string& className,
                                     const std::vector<std::string>& keys) {
    std::string space = nameSpace;
    for (std::size_t dot = space.find('.'); dot != space.npos; dot = space.find('.', dot + 2)) {
        space.replace(dot, 1, "::");
    }
    std::string constants;
    std::string names;
    for (const std::string& key : keys) {
        const std::string name = UpperCase(key);
        if (!MakesName(key)) {
            throw std::invalid_argument(fmt::format("The key {0} makes no name", Quoted(key)));
        }
        constants += fmt::format("    static constexpr std::string_view {0} = {1};\n", name, Quoted(key));
        names += fmt::format("        {0},\n", Quoted(name));
    }
    return fmt::format("#pragma once\n"
                       "// Made by the keys class creator: edit the keys, not this file.\n"
                       "\n"
                       "#include <span>\n"
                       "#include <string_view>\n"
                       "\n"
                       "namespace {0} {{\n"
                       "\n"
                       "class {1} {{\n"
                       "public:\n"
                       "{2}"
                       "\n"
                       "private:\n"
                       "    // clang-format off\n"
                       "    static constexpr std::string_view allKeys[] = {{\n"
                       "{3}"
                       "    }};\n"
                       "    // clang-format on\n"
                       "\n"
                       "public:\n"
                       "    static constexpr std::span<const std::string_view> AllKeys{{allKeys}};\n"
                       "}};\n"
                       "\n"
                       "}} // namespace {0}\n",
                       space, className, constants, names);
}

std::string KeysClassCreator::FileName(const std::string& className) {
    std::string name;
    for (std::size_t i = 0; i < className.size(); ++i) {
        const auto c = static_cast<unsigned char>(className[i]);
        if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(className[i - 1]))) {
            name += '_';
        }
        name += static_cast<char>(std::tolower(c));
    }
    return name + ".h";
}

std::future<void> KeysClassCreator::CreateKeysClass(std::filesystem::path folderPath, std::string nameSpace,
                                                    std::string className, std::vector<std::string> keys) {
    return std::async(std::launch::async, [folderPath = std::move(folderPath), nameSpace = std::move(nameSpace),
                                           className = std::move(className), keys = std::move(keys)] {
        Platform::DiskFiles().Replace(folderPath / FileName(className), Source(nameSpace, className, keys));
    });
}

} // namespace PorthavenFramework::Core::Utils
