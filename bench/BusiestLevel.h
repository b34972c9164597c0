#pragma once

namespace bench {

// The shipped level with the most players on the pitch that has a stored winning input: the
// level whose frames cost the most to simulate and to draw.
int busiestLevel();

}  // namespace bench
