// Stand-ins for assets that cannot be loaded: the error goes to the trap as a raised one would, but
// the caller goes on with a visible placeholder, so the rest of a scene is still built.
#pragma once
#include <string>

#include "engine/texture.h"

namespace engine {

// A grey box with a red edge and a cross, the asset's name written on it; one per name while the
// texture cache holds it. made (when given) says whether this call drew it, so a picture missing
// from several places of one scene is reported once.
TexturePtr standInTexture(const std::string& name, bool* made = nullptr);
// Hands the message and the current stack to the context's error trap; nothing unwinds.
void reportWithoutRaising(const std::string& message);
// The same, the first time key is given in this context only (an asset that fails at every use).
void reportOnceWithoutRaising(const std::string& key, const std::string& message);

}  // namespace engine
