// V: the visible screen in design units (the director's screen; the host sets it at start-up).
#pragma once

namespace qx::V {
double w();
double h();
double w_2();
double h_2();
}  // namespace qx::V
