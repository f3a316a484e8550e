# The Debian package made by scripts/package.sh: what `cmake --install` puts under the prefix.
set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VENDOR "Tavrin developers")
set(CPACK_PACKAGE_CONTACT "Tavrin developers <tavrin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "contest-log tool for VHF, UHF and microwave amateur-radio contests")
set(CPACK_PACKAGE_DESCRIPTION "Scores contest logs kept in .qzv files and writes the entries
adjudicators expect: an RSGB .LOG with its cover sheet, a paged .PRN listing,
an ADIF .ADI file and a REG1TEST .EDI entry; checks an entry and imports RSGB
logs and ADIF files. Also converts between Maidenhead locators,
latitude/longitude and National Grid references. The window program tavrin
shows a contest's contacts; tavrin-cli does the same work on the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies (libc, libstdc++, Qt) are read from the programs themselves.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
