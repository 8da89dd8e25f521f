# Writes the package's copyright notes: the header, then the notices of the bundled scripts'
# libraries and of the style sheet base, as the content build ships them.
#   cmake -DOUTPUT=… -DHEADER=… -DPRODUCT_NAME=… -DCOMPANY=… -DNOTICES=… -DSTYLE_PACKAGE=…
#         -P copyright.cmake
configure_file(${HEADER} ${OUTPUT} @ONLY)
file(READ ${NOTICES} notices)
file(READ ${STYLE_PACKAGE}/package.json style_package)
file(READ ${STYLE_PACKAGE}/LICENSE.md style_notice)
string(JSON style_name GET "${style_package}" name)
string(JSON style_version GET "${style_package}" version)
string(JSON style_license GET "${style_package}" license)
string(STRIP "${notices}" notices)
string(STRIP "${style_notice}" style_notice)
set(rule "------------------------------------------------------------------------")
file(APPEND ${OUTPUT} "${notices}\n\n${rule}\n\n")
file(APPEND ${OUTPUT} "${style_name} ${style_version} (${style_license})\n\n${style_notice}\n")
