#!/bin/sh
# Doxygen's input filter for our headers: a line comment of its own becomes
# a documentation comment of what follows, a comment after code on its line
# one of what precedes it. The file's opening comment (after #pragma once)
# becomes the file's description; lines indented further are examples,
# shown as code.
exec sed \
  -e '1,/^#pragma once/{/^#pragma once/a\
/// \\file
}' \
  -e 's|^\([[:space:]]*\)//   |\1///     |' \
  -e 's|^\([[:space:]]*\)// |\1/// |' \
  -e 's|^\([[:space:]]*\)//$|\1///|' \
  -e 's|\([;{,)]\)\([[:space:]]*\)// |\1\2///< |' \
  "$1"
