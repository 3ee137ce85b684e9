/*
 * Reads the director's screen on each call, so a changed size shows in the next result.
 */
#include "framework/screen_size.h"

#include "engine/context.h"
#include "engine/director.h"

namespace qx::V {
double w() { return engine::Context::current().director().screen.width; }
double h() { return engine::Context::current().director().screen.height; }
double w_2() { return w() / 2; }
double h_2() { return h() / 2; }
}  // namespace qx::V
