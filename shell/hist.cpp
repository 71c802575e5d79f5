// The recent-first lists. The settings keep each list as the keys "0", "1", ... of its own
// section; only the values count when reading, so a hand-edited section with other key names
// still loads, and writing numbers the entries anew.
#include "shell/hist.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>

namespace pendrix {

namespace {

bool IsExistingFile(std::string_view name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(name), ec);
}

// The part of an entry that identifies it: before the first separator, or all of it.
std::string_view KeyPart(const std::string& entry, const std::string& separator)
{
    if (separator.empty()) return entry;
    return std::string_view(entry).substr(0, entry.find(separator));
}

}  // namespace

THistList::THistList(TBetterMemIniFile* ini, std::string section) : ini_(ini), section_(std::move(section))
{
    if (ini_ == nullptr || section_.empty()) return;
    for (const std::string& line : ini_->ReadSectionValues(section_)) {
        const std::size_t eq = line.find('=');
        items_.push_back(eq == std::string::npos ? line : line.substr(eq + 1));
    }
    // Creating only removes duplicates; a hand-kept list longer than MaxCount is shortened by
    // the next Add.
    RemoveDuplicates();
}

THistList::~THistList() { Store(); }

std::string THistList::Key(const std::string& entry) const { return UpperText(KeyPart(entry, Separator)); }

void THistList::Add(const std::string& text)
{
    std::string entry = Trim(text);
    if (entry.empty()) return;
    const std::string key = Key(entry);
    std::erase_if(items_, [&](const std::string& item) { return Key(item) == key; });
    items_.insert(items_.begin(), std::move(entry));
    if (MaxCount > 0 && items_.size() > static_cast<std::size_t>(MaxCount))
        items_.resize(static_cast<std::size_t>(MaxCount));
}

// An Add moves its key to the front, so the order at the end depends only on the last text
// of each key; an entry pushed off the end by MaxCount on the way would have been behind
// all of these anyway.
void THistList::AddAll(const std::vector<std::string>& texts)
{
    std::unordered_set<std::string> seen;
    std::vector<const std::string*> letzte;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        const std::string entry = Trim(*it);
        if (!entry.empty() && seen.insert(Key(entry)).second) letzte.push_back(&*it);
    }
    for (auto it = letzte.rbegin(); it != letzte.rend(); ++it) Add(**it);
}

void THistList::RemoveMissingFiles()
{
    std::erase_if(items_, [&](const std::string& item) { return !IsExistingFile(KeyPart(item, Separator)); });
}

// Lists of the file history can be long (a hand-kept section, or a list without maximum);
// the keys seen so far are looked up by hash, so that a list costs time in proportion to
// its length, not to its square.
void THistList::RemoveDuplicates()
{
    std::unordered_set<std::string> seen;
    seen.reserve(items_.size());
    std::vector<std::string> kept;
    kept.reserve(items_.size());
    for (std::string& item : items_)
        if (seen.insert(Key(item)).second) kept.push_back(std::move(item));
    items_ = std::move(kept);
}

void THistList::Store()
{
    if (ini_ == nullptr || section_.empty()) return;
    RemoveDuplicates();
    // The numbers are new keys, all different, so the section is written in one pass.
    std::vector<std::string> lines;
    lines.reserve(items_.size());
    for (const std::string& item : items_)
        if (!item.empty()) lines.push_back(std::to_string(lines.size()) + "=" + item);
    ini_->ReplaceSection(section_, lines);
}

namespace {

void AddAllWhenEmpty(THistList& list, std::initializer_list<const char*> defaults)
{
    if (!list.empty()) return;
    for (const char* text : defaults) list.Add(text);
}

}  // namespace

void AddDefaultProfile(THistList& list) { AddAllWhenEmpty(list, {"eben", "etwas wellig", "h\xfcgelig", "bergig"}); }

void AddDefaultWetter(THistList& list)
{
    AddAllWhenEmpty(list,
                    {"sonnig", "teils heiter, teils wolkig", "wolkig", "stark bew\xf6lkt", "regnerisch", "Schneefall"});
}

void AddDefaultTrainingsarten(THistList& list)
{
    AddAllWhenEmpty(list,
                    {"Langsamer DL", "Lockerer DL", "Z\xfcgiger DL", "Schneller DL", "Intervalltraining", "Wettkampf"});
}

}  // namespace pendrix
