# Fails with the list the configuration found (targets named by the guides
# that the build does not have), separated by '|'.
if(MISSING)
  string(REPLACE "|" "\n  " MISSING "${MISSING}")
  message(FATAL_ERROR "\n  ${MISSING}")
endif()
