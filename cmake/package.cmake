# The Debian package made by scripts/package.sh: what `cmake --install` puts under the prefix.
set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VENDOR "Tavrin developers")
set(CPACK_PACKAGE_CONTACT "Tavrin developers <tavrin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "contest-log tool for VHF, UHF and microwave amateur-radio contests")
set(CPACK_PACKAGE_DESCRIPTION "Scores contest logs kept in .qzv files and writes the entries adjudicators
expect: an RSGB .LOG with its cover sheet, a paged .PRN listing and an ADIF .ADI file. Also
converts between Maidenhead locators, latitude/longitude and National Grid references.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies (libc, libstdc++) are read from the program itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
