// Packs the game-data files into one balance file: the languages on the first line, everything else on the second.

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Held as string_view so that == and != with pugixml's const char* names compare characters, not
// pointers.
constexpr std::string_view kGroup = "group";
constexpr std::string_view kLanguage = "localization";

struct SourceFile {
    std::string Location(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return path + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
    }

    std::string path;
    std::string text;
};

/// Copies a node with its text as plain text, in which a line feed can be escaped.
void AppendCopy(pugi::xml_node parent, pugi::xml_node original) {
    // CDATA is printed unescaped, and a character reference inside it would be read back
    // literally, so it becomes ordinary text here.
    if (original.type() != pugi::node_element) {
        parent.append_child(pugi::node_pcdata).set_value(original.value());
        return;
    }
    pugi::xml_node copy = parent.append_child(original.name());
    for (const pugi::xml_attribute attribute : original.attributes()) {
        copy.append_copy(attribute);
    }
    for (const pugi::xml_node child : original.children()) {
        AppendCopy(copy, child);
    }
}

std::string OnOneLine(const pugi::xml_document& document) {
    std::ostringstream printed;
    document.print(printed, "", pugi::format_raw, pugi::encoding_utf8);
    std::string line;
    for (const char character : printed.str()) {
        // Raw format adds no line breaks of its own, so those left belong to the text: "a\nb"
        // becomes "a&#10;b", which a parser turns back into the same text.
        line += character == '\n' ? std::string_view("&#10;") : std::string_view(&character, 1);
    }
    return line;
}

class Packer {
public:
    // AddFile appends to these root elements, and without input files each line of the output
    // still holds an empty group.
    Packer() {
        languages.append_child(kGroup.data());
        records.append_child(kGroup.data());
    }

    // A file that cannot be opened reads as empty text and is reported as a parse failure. Errors
    // end only this file's turn, so one run can report problems in several files.
    void AddFile(const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        const SourceFile file{path, {std::istreambuf_iterator<char>(stream), {}}};
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(file.text.data(), file.text.size());
        if (!result) {
            Report(file.Location(result.offset), result.description());
            return;
        }
        const pugi::xml_node root = document.document_element();
        // pugixml accepts several top-level elements, so a second one has to be refused here.
        if (root.name() != kGroup || root.next_sibling()) {
            Report(file.Location(root.offset_debug()), "A game-data file is one <group>");
            return;
        }
        CheckRecords(file, root);
        for (const pugi::xml_node record : root.children()) {
            AppendCopy((record.name() == kLanguage ? languages : records).document_element(), record);
        }
    }

    bool Write(const std::filesystem::path& output) {
        // Checked before the stream opens, because opening would truncate an existing output.
        if (hasFailed) {
            return false;
        }
        std::error_code ignored;
        std::filesystem::create_directories(output.parent_path(), ignored);
        std::ofstream stream(output, std::ios::binary);
        // The flush brings out write errors while the condition can still see them; a folder that
        // could not be created shows up here too.
        if (!(stream << OnOneLine(languages) << '\n' << OnOneLine(records) << std::flush)) {
            Report(output.string(), "The file cannot be written");
        }
        return !hasFailed;
    }

private:
    // Descends only into nested groups, which need ids themselves; children of other records are
    // not checked.
    void CheckRecords(const SourceFile& file, pugi::xml_node group) {
        for (const pugi::xml_node record : group.children()) {
            CheckId(file.Location(record.offset_debug()), record.attribute("id").value());
            if (record.name() == kGroup) {
                CheckRecords(file, record);
            }
        }
    }

    void CheckId(const std::string& location, std::string_view text) {
        int id = 0;
        const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), id);
        // A missing, non-numeric or overflowing id leaves 0, and "12a" stops before its end, so
        // all are refused.
        if (id < 1 || result.ptr != text.data() + text.size()) {
            Report(location, "A record needs a positive id");
        } else if (const auto [first, isNew] = locationsById.emplace(id, location); !isNew) {
            Report(location, "The id " + std::to_string(id) + " is already used at " + first->second);
        }
    }

    void Report(std::string_view location, std::string_view problem) {
        std::cerr << location << ": error: " << problem << '\n';
        hasFailed = true;
    }

    pugi::xml_document languages;
    pugi::xml_document records;
    // Shared by all input files, languages included; the first location of an id is kept.
    std::map<int, std::string> locationsById;
    bool hasFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::cerr << "Usage: pellbrook-pack OUTPUT [FILE.xml...]\n";
        return 2;
    }
    Packer packer;
    std::for_each(arguments.begin() + 1, arguments.end(), [&](const std::string& path) { packer.AddFile(path); });
    return packer.Write(arguments.front()) ? 0 : 1;
}
