/*
 * Checks the hub animal's parameter map, hands the result to the actor base and replays the idle
 * movement when its end is reported. The idle name is copied from the base's _animName, so without
 * an animName it is empty and the handler does nothing.
 */
#include "packs/number/app/select/node/SelectAnimalArmature.h"

#include "engine/error.h"

namespace number::select {

AnimalArmatureBase::Params selectAnimalParams(const engine::Value& params) {
    AnimalArmatureBase::Params p;
    if (!params["file"].isString()) engine::raise("hub animal: the parameter 'file' must be a text");
    if (!params["armatureName"].isString()) engine::raise("hub animal: the parameter 'armatureName' must be a text");
    p.file = params["file"].asString();
    p.armatureName = params["armatureName"].asString();
    // Optional: a value that is not a text is skipped without an error, unlike the two above.
    if (params["animName"].isString()) p.animName = params["animName"].asString();
    return p;
}

SelectAnimalArmature::SelectAnimalArmature(const engine::Value& params)
    : AnimalArmatureBase(selectAnimalParams(params)), idle_(_animName.value_or("")) {}

void SelectAnimalArmature::movementHandler(int evtType, const std::string& moveId) {
    // An idle movement drawn without a loop is started again, so the animal never freezes.
    if (evtType == 1 && !idle_.empty() && moveId == idle_) _armature->play(idle_);
}

}  // namespace number::select
