# The Debian package: `cpack -G DEB` in the build directory makes
# qsr7110f-console_<version>_<arch>.deb with the console, the switch list, the
# configuration tool qsr7110f-config, the switch simulator, their manual pages,
# the help, the message catalogs, the artwork, the desktop entry (which starts
# the switch list), the icons, the AppStream metainfo, the copyright file and
# the changelog, installed under /usr (packaging/ installs the desktop's and
# Debian's files). Its dependencies are the Debian packages of the shared
# libraries the programs use, found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME qsr7110f-console)
set(CPACK_PACKAGE_VENDOR "Talvara")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "management console for the Talvara QSR-7110F switch")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A desktop SNMP manager for one QSR-7110F Ethernet switch: the switch front\n"
    "with live port LEDs, and the windows that read and change the switch's\n"
    "configuration over SNMPv1, SNMPv2c and SNMPv3.\n"
    "\n"
    "qsr7110f-config saves, compares and restores a switch's whole configuration\n"
    "from the command line, for scheduled backups.\n"
    "\n"
    "The switch list qsr7110f-switch-list keeps the switches with their\n"
    "credentials, tests and finds them, and opens the console of one.\n"
    "\n"
    "The switch simulator qsr-switch-sim comes with it, to try the console and\n"
    "to train without a switch.")
set(CPACK_PACKAGE_CONTACT "QSR-7110F console team <console@example.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.com/qsr7110f-console")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help opens in the desktop's browser when there is one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
