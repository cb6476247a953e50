/*
 * Checks the includes of a source tree against fixed rules on which folder may use which.
 * FindLayeringViolations walks the source folders, ReadIncludes takes the include lines out of
 * each file, and LayeringViolation judges them one at a time. That judgement sorts out angled and
 * folderless targets first and hands the rest to ProjectIncludeViolation, which compares the
 * layers of the two paths. A rule is returned as its message, and an empty string means the
 * include is allowed.
 */
#include "tests/layering/LayeringRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The list decides both which folders are scanned and which angled includes count as project
// headers. A new top folder has to be added here, or its files are not read.
const char* const kSourceFolders[] = {"platform", "datastore", "resources", "common", "reportfiles",
                                      "printing", "spelling",  "exchange",  "forms",  "editor",
                                      "app",      "tools",     "bench",     "tests"};

// spelling/ui is not listed; ProjectIncludeViolation turns it into "spelling" before asking.
const char* const kSubsystems[] = {"reportfiles", "printing", "spelling", "exchange", "forms"};

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool InFolder(const std::string& path, const std::string& folder)
{
    // The added slash keeps a folder such as "formsets" from passing as "forms".
    return StartsWith(path, folder + "/");
}

// The layer a project path belongs to: "common/ui", "platform" or its top folder.
std::string LayerOf(const std::string& path)
{
    // The nested layers must be tried before the top folder is cut off, or "common/ui/Messages.h"
    // would come out as "common". A path without a slash has no layer and gives an empty string.
    if (InFolder(path, "common/ui"))
        return "common/ui";
    if (InFolder(path, "spelling/ui"))
        return "spelling/ui";
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool IsSourceFolder(const std::string& layer)
{
    // Without a slash find gives npos and substr keeps the whole name, so "common/ui" becomes
    // "common" and "forms" stays as it is.
    const std::string top = layer.substr(0, layer.find('/'));
    return std::find(std::begin(kSourceFolders), std::end(kSourceFolders), top) != std::end(kSourceFolders);
}

bool IsSubsystem(const std::string& layer)
{
    return std::find(std::begin(kSubsystems), std::end(kSubsystems), layer) != std::end(kSubsystems);
}

bool OneOf(const std::string& layer, std::initializer_list<const char*> layers)
{
    return std::any_of(layers.begin(), layers.end(), [&](const char* name) { return layer == name; });
}

// What the subsystem `from` may include besides the layers below it.
bool SubsystemMayInclude(const std::string& from, const std::string& to)
{
    if (to == from)
        return true;
    // These permissions run one way: spelling/ui may include spelling, but spelling gets no leave
    // to include spelling/ui.
    if (from == "spelling/ui" && to == "spelling")
        return true;
    if (from == "forms" && to == "printing")
        return true;
    if (from == "exchange" && to == "reportfiles")
        return true;
    return false;
}

std::string ProjectIncludeViolation(const std::string& file, const std::string& target)
{
    const std::string from = LayerOf(file);
    const std::string to = LayerOf(target);
    // For a test or benchmark file the layer is just "tests" or "bench", so the editor's own ones
    // have to be told apart by the full path.
    const bool editorTestOrBench = InFolder(file, "tests/editor") || InFolder(file, "bench/editor");
    // The first broken rule is the one reported. This one comes first so that an include of
    // editor/ gets the same message from every layer.
    if (to == "editor" && from != "editor" && from != "app" && !editorTestOrBench)
        return "only the editor, the program and the editor's tests and benchmarks include editor/";
    if (from == "platform" && to != "platform")
        return "platform/ includes only platform/";
    if (OneOf(from, {"datastore", "resources"}) && !OneOf(to, {"platform", "datastore", "resources"}))
        return from + "/ includes only platform/, datastore/ and resources/";
    // The next rule would refuse this include too; testing it first gives the more exact message.
    if (from == "common" && to == "common/ui")
        return "common/ never includes common/ui/";
    if (from == "common" && !OneOf(to, {"platform", "datastore", "resources", "common"}))
        return "common/ includes only platform/, datastore/, resources/ and common/";
    if (from == "common/ui" && !OneOf(to, {"platform", "datastore", "resources", "common", "common/ui"}))
        return "common/ui/ includes only platform/, datastore/, resources/, common/ and common/ui/";
    // This must precede the subsystem rule, which allows common/ui to every subsystem.
    if (from == "spelling" && to == "common/ui")
        return "the spelling engine includes no widget code";
    const std::string fromSubsystem = from == "spelling/ui" ? "spelling" : from;
    // For forms including reportfiles, the target is neither a lower layer nor granted by
    // SubsystemMayInclude, so it is refused. Layers such as app, tools and tests are not
    // subsystems and fall through to the empty result.
    if (IsSubsystem(fromSubsystem) && !OneOf(to, {"platform", "datastore", "resources", "common", "common/ui"}) &&
        !SubsystemMayInclude(from, to))
        return from + "/ includes only common/, common/ui/, datastore/, resources/, platform/ and itself";
    return std::string();
}

}  // namespace

std::vector<IncludeLine> ReadIncludes(const std::string& text)
{
    // Group 1 holds the opening sign and group 2 the target. The pattern is anchored to the start
    // of the line, so an include behind "//" is not read. Being static, it is compiled once for
    // all files.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<IncludeLine> includes;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, kInclude))
            includes.push_back({number, match[2].str(), match[1].str() == "<"});
    }
    return includes;
}

std::string LayeringViolation(const std::string& file, const IncludeLine& include,
                              const WidgetHeaderTest& isWidgetHeader)
{
    // The widget rules look only at angled includes and must run before the early return, since
    // "QWidget" has no source folder and would be let through there.
    if (include.angled) {
        const std::string layer = LayerOf(file);
        if (layer == "spelling" && isWidgetHeader(include.target))
            return "the spelling engine includes no widget code";
        if (layer == "common" && isWidgetHeader(include.target))
            return "common/ holds no widgets";
        // A project header in angle brackets is found on the same include path.
        if (!IsSourceFolder(LayerOf(include.target)))
            return std::string();
    }
    if (include.target.find('/') == std::string::npos)
        return std::string();  // beside the file, a generated header
    return ProjectIncludeViolation(file, include.target);
}

std::vector<Violation> FindLayeringViolations(const fs::path& root, const WidgetHeaderTest& isWidgetHeader)
{
    std::vector<Violation> violations;
    for (const char* folder : kSourceFolders) {
        // A folder that does not exist is skipped, because the directory iterator would throw on
        // it.
        if (!fs::is_directory(root / folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            // The path is made relative and written with forward slashes on every platform, since
            // LayerOf looks for "/" and compares whole folder names.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            // Binary mode leaves a carriage return at the end of each line of a CRLF file. The
            // include pattern stops at the closing sign, so it does no harm.
            std::ifstream stream(entry.path(), std::ios::binary);
            std::stringstream text;
            text << stream.rdbuf();
            for (const IncludeLine& include : ReadIncludes(text.str())) {
                const std::string rule = LayeringViolation(file, include, isWidgetHeader);
                if (!rule.empty())
                    violations.push_back({file, include.line, include.target, include.angled, rule});
            }
        }
    }
    return violations;
}
