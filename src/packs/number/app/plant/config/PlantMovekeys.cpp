/*
 * Maps a plant kind to its movement names, held in function statics so that the returned reference
 * stays valid. The initialisers are positional and must follow the field order of PlantMoves.
 */
#include "packs/number/app/plant/config/PlantMovekeys.h"

#include "engine/error.h"

namespace number::plant::PlantMovekeys {

const PlantMoves& get(const std::string& kind) {
    static const PlantMoves corn{"faya", "daiji", "growup", "yumiface", "redy", "daiji2"};
    static const PlantMoves eggplant{"qzsz1", "qzsz2", "qzsz3", "shuai", "daiji1", "wuguoshi"};
    static const PlantMoves tomato{"fqsz1", "fqsz2", "fqsz3", "shuai", "daiji2", "wuguoshi"};
    if (kind == "corn") return corn;
    if (kind == "eggplant") return eggplant;
    if (kind == "tomato") return tomato;
    engine::raise("plant: no movements for " + kind);
}

}  // namespace number::plant::PlantMovekeys
