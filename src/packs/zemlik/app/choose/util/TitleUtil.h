// The shape-choice copy of the title layout: the same module under its second name.
#pragma once
#include "packs/zemlik/app/gameplay/util/TitleUtil.h"

namespace zemlik::choose {
namespace TitleUtil = gameplay::TitleUtil;
}  // namespace zemlik::choose
