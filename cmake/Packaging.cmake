# The Debian package of the game, made by `cpack -G DEB` in the release tree (README, Install).
# It holds the game's install component only; its dependencies are read from the binaries by
# dpkg-shlibdeps (Debian package dpkg-dev), not listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cardolia)
set(CPACK_PACKAGE_VENDOR "Cardolia Studio")
set(CPACK_PACKAGE_CONTACT "Cardolia Studio <games@cardolia.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://cardolia.example/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Klondike and Spider card games with deals that can be won")
set(CPACK_PACKAGE_DESCRIPTION "Cardolia is a collection of single-player card games: Klondike, \
drawing one card or three, and Spider with one, two or four suits. Every Klondike deal and every \
one-suit Spider deal comes from a library of deals proven winnable.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Files the binaries cannot name: the splash's caption is drawn with the system's DejaVu font
# before the packaged fonts are loaded, and the daily reminder goes through notify-send.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS libnotify-bin)
include(CPack)
