/*
 * Reads the drawn number and raises an error while draw has not run.
 */
#include "packs/number/app/common/const/FeedNumberBag.h"

#include "engine/error.h"

namespace number {

int FeedNumberBag::get() const {
    if (!number) engine::raise("feeding game: the number is read before it was drawn");
    return *number;
}

}  // namespace number
