// A recent-first list bound to one section of the settings: newest entry first, no two
// entries with the same key (compared ignoring letter case), at most MaxCount entries.
// Destroying the list (or calling Store) rewrites its section as keys "0", "1", ...
#pragma once

#include "shell/bettermem.h"

#include <string>
#include <vector>

namespace pendrix {

class THistList {
public:
    // Reads the section's values and removes duplicates; without settings (nullptr) the list
    // is not bound to any section.
    THistList(TBetterMemIniFile* ini, std::string section);
    ~THistList();
    THistList(const THistList&) = delete;
    THistList& operator=(const THistList&) = delete;

    std::int32_t MaxCount = 24;  // 0 or less: unbounded
    std::string Separator;       // when set, an entry's key is its part before the separator

    // Trimmed; ignored when empty; removes entries of the same key, inserts at the front,
    // trims the list to MaxCount.
    void Add(const std::string& text);
    // The same as Add of each text in order, in time proportional to their number: only the
    // last text of each key is added.
    void AddAll(const std::vector<std::string>& texts);
    // Keeps only the entries whose key names an existing file.
    void RemoveMissingFiles();
    void RemoveDuplicates();
    // Rewrites the bound section now (the destructor does it too).
    void Store();

    const std::vector<std::string>& Items() const { return items_; }
    std::vector<std::string>& Items() { return items_; }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const std::string& operator[](std::size_t i) const { return items_[i]; }

private:
    std::string Key(const std::string& entry) const;

    TBetterMemIniFile* ini_;
    std::string section_;
    std::vector<std::string> items_;
};

// The three choice lists and their defaults, added one by one when the section is empty.
void AddDefaultProfile(THistList& list);
void AddDefaultWetter(THistList& list);
void AddDefaultTrainingsarten(THistList& list);

}  // namespace pendrix
