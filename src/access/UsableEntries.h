// The accounts' usable access entries, parsed once per parse of users.ini:
// while the store's kept parse of the file is the same object, the entries
// built from it are handed out again. A changed file is a new parse, so an
// edit applies at the next check as before. Borrows the account store.
#pragma once

#include "access/AccountStore.h"
#include "access/VirtualTree.h"

#include <map>
#include <memory>
#include <string>

namespace access_control {

class TUsableEntries {
  public:
    explicit TUsableEntries(const TAccountStore& store) : store_(store) {}
    TUsableEntries(const TUsableEntries&) = delete;
    TUsableEntries& operator=(const TUsableEntries&) = delete;

    // ReadUsableEntries(store, login), from the kept parse when it is
    // current. Raises EAccessEntryError as that does (never kept).
    std::shared_ptr<const TAccessEntries> Read(const std::string& login);

  private:
    const TAccountStore& store_;
    // The parse the kept entries were built from; held, so no later parse
    // can take its address.
    std::shared_ptr<const void> parse_;
    std::map<std::string, std::shared_ptr<const TAccessEntries>, std::less<>> byLogin_;
};

} // namespace access_control
