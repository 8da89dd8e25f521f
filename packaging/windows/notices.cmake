# Writes THIRD-PARTY-NOTICES.txt, installed beside fernway.exe: the notices of the pages'
# libraries as the Debian package has them (../copyright.cmake), then those of what the Windows
# program adds: Brotli and the mingw-w64 runtime linked into it, and the WebView2 loader. UTF-8
# with a byte-order mark and CR LF, so that every Notepad shows it right.
#   cmake -DOUTPUT=… -DHEADER=… -DPRODUCT_NAME=… -DCOMPANY=… -DNOTICES=… -DSTYLE_PACKAGE=…
#         -DBROTLI=… -DMINGW=… -DLOADER_LICENSE=… -P notices.cmake
set(notices_file ${OUTPUT})
set(OUTPUT ${notices_file}.part)
include(${CMAKE_CURRENT_LIST_DIR}/../copyright.cmake)

# `title`, then the text of `file`.
function(append_notice title file)
  file(READ ${file} notice)
  string(STRIP "${notice}" notice)
  file(APPEND ${OUTPUT} "\n${rule}\n\n${title}\n\n${notice}\n")
endfunction()
append_notice("Brotli (MIT), compiled into fernway.exe" ${BROTLI})
append_notice("The mingw-w64 runtime, compiled into fernway.exe" ${MINGW})
append_notice("Microsoft Edge WebView2 loader, WebView2Loader.dll" ${LOADER_LICENSE})

file(READ ${OUTPUT} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE ${notices_file} "${byte_order_mark}${text}")
file(REMOVE ${OUTPUT})
