#pragma once

#include <QtGlobal>

#include <sys/types.h>
#include <vector>

// Runs the code in its scope as an ordinary user, as permissions are checked for most people:
// when the tests run as root, the effective user and group become "nobody" and "nogroup" until
// the scope ends (root passes every permission check, so a refusal could not be seen).
// Otherwise nothing changes and the tests' own user is the ordinary user.
class ActAs
{
public:
    ActAs();
    ~ActAs();
    ActAs(const ActAs &) = delete;
    ActAs &operator=(const ActAs &) = delete;

    // Whether the tests run as root, so that files of another user can be made.
    static bool canMakeOtherUsersFiles();
    // The ordinary user's and group's ids (nobody and nogroup when root).
    static uint userId();
    static uint groupId();

private:
    std::vector<gid_t> m_groups;
};
