# Installs the content packages named by the packer's stamps (each holds a package's stored file
# name), so that a package left over from an older build never ships.
# Set by the install rule: CARDOLIA_PACKAGE_STAMPS, CARDOLIA_PACKAGE_FOLDER, CARDOLIA_INSTALL_DATA.
set(destination ${CARDOLIA_INSTALL_DATA})
if(NOT IS_ABSOLUTE ${destination})
  set(destination ${CMAKE_INSTALL_PREFIX}/${destination})
endif()
foreach(stamp IN LISTS CARDOLIA_PACKAGE_STAMPS)
  file(STRINGS ${stamp} stored LIMIT_COUNT 1)
  if(NOT stored MATCHES "^[0-9a-f]+\\.up$")
    message(FATAL_ERROR "${stamp} does not name a content package; build the game first")
  endif()
  file(INSTALL ${CARDOLIA_PACKAGE_FOLDER}/${stored} DESTINATION ${destination})
endforeach()
