/*
 * Exits 0 if Bounds yields a 30 by 40 rectangle, after printing size and resource count.
 */
#include <cstdio>

#include "platform/base/Types.h"
#include "resources/Resources.h"

int main() {
  velmora::TRect r = velmora::Bounds(10, 20, 30, 40);
  std::printf("consumer: %d x %d, %zu resources\n", r.Width(), r.Height(), velmora::ResourceNames().size());
  return r.Width() == 30 && r.Height() == 40 ? 0 : 1;
}
