# cmake -DTEMPLATE=<rc.in> -DOUTPUT=<rc> -DICONS=<hicolor folder> -DSIZES="16;24;…" [-D<var>=…] -P win32_resources.cmake
# Writes the executable's resource script from TEMPLATE: @ICON_IMAGES@ becomes one RT_ICON
# resource per PNG of ICONS/<n>x<n>/apps/fernway.png and @ICON_DIRECTORY@ the entries of the
# icon group that lists them (a PNG-compressed image is stored as it is).
set(ICON_IMAGES "")
set(ICON_DIRECTORY "")
set(id 1)
list(LENGTH SIZES count)
foreach(size IN LISTS SIZES)
  set(png "${ICONS}/${size}x${size}/apps/fernway.png")
  file(SIZE "${png}" bytes)
  string(APPEND ICON_IMAGES "${id} 3 \"${png}\"\n")
  # Width and height as one WORD (0 stands for 256), no palette, one plane, 32 bits a pixel,
  # the image's size, its resource id.
  math(EXPR side "${size} % 256")
  math(EXPR width_height "${side} | (${side} << 8)" OUTPUT_FORMAT HEXADECIMAL)
  string(APPEND ICON_DIRECTORY "  ${width_height}, 0, 1, 32, ${bytes}L, ${id},\n")
  math(EXPR id "${id} + 1")
endforeach()
set(ICON_COUNT ${count})
string(REGEX REPLACE ",\n$" "\n" ICON_DIRECTORY "${ICON_DIRECTORY}")
configure_file("${TEMPLATE}" "${OUTPUT}.tmp" @ONLY)
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
