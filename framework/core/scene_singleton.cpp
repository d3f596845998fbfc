/*
 * Holds the steps of the singleton look-up that need no template: reporting duplicates, making the
 * home object and testing whether an object is placed. MakeHome returns just the object;
 * Instance() adds the component.
 */
#include "framework/core/scene_singleton.h"

#include <algorithm>

namespace SingletonDetail {

void ReportDuplicates(Duplicates rule, const std::type_info& type) {
    if (rule == Duplicates::TakeFirst) {
        Log::Info("Internal Error : more than one object of type {0} found!", TypeName(type));
    } else {
        Log::Error("[Core]: more than one object of type {0} found!", TypeName(type));
    }
}

Object& MakeHome(Duplicates rule, const std::type_info& type) {
    Log::Info(rule == Duplicates::TakeFirst ? "will create" : TypeName(type));
    return Scenes::Persistent().Child(TypeName(type));
}

bool IsPlaced(const Object& object) {
    const Object* top = &object;
    // The walk ends at the root without reading its switch, so for a root object only the list of
    // roots decides.
    for (; top->Parent(); top = top->Parent()) {
        if (!top->ActiveSelf()) {
            return false;
        }
    }
    const std::vector<Object*> roots = Scenes::Roots();
    return std::ranges::find(roots, top) != roots.end();
}

} // namespace SingletonDetail
