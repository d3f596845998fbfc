/*
 * Every permission counts as granted, so a request does nothing.
 */
#include "platform/device/permissions.h"

namespace Platform {

bool Permissions::IsGranted(std::string_view) const {
    return true;
}

void Permissions::Request(std::string_view) {}

} // namespace Platform
