#include "actas.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

uint idOf(const char *user, uint fallback)
{
    const passwd *entry = ::getpwnam(user);
    return entry ? entry->pw_uid : fallback;
}

uint groupOf(const char *group, uint fallback)
{
    const struct group *entry = ::getgrnam(group);
    return entry ? entry->gr_gid : fallback;
}

} // namespace

ActAs::ActAs()
{
    if (!canMakeOtherUsersFiles())
        return;
    m_groups.resize(::getgroups(0, nullptr));
    ::getgroups(int(m_groups.size()), m_groups.data());
    // The groups first: once the user is not root, they cannot be changed. Root's own groups
    // go too, or "nobody" would still be a member of them.
    const gid_t group = groupId();
    if (::setgroups(1, &group) != 0 || ::setegid(group) != 0 || ::seteuid(userId()) != 0)
        qFatal("cannot act as an ordinary user");
}

ActAs::~ActAs()
{
    if (!canMakeOtherUsersFiles())
        return;
    if (::seteuid(0) != 0 || ::setegid(0) != 0
        || ::setgroups(m_groups.size(), m_groups.data()) != 0)
        qFatal("cannot become root again");
}

bool ActAs::canMakeOtherUsersFiles()
{
    return ::getuid() == 0;
}

uint ActAs::userId()
{
    return canMakeOtherUsersFiles() ? idOf("nobody", 65534) : ::getuid();
}

uint ActAs::groupId()
{
    return canMakeOtherUsersFiles() ? groupOf("nogroup", 65534) : ::getgid();
}
