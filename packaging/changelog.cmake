# Writes the package's changelog.gz for the current version. Its date is SOURCE_DATE_EPOCH when
# set, else that of the last commit, so that the same sources give the same file.
#   cmake -DSOURCE_DIR=… -DTEMPLATE=… -DOUTPUT=….gz -DNAME=… -DVERSION=… -DPRODUCT_NAME=…
#         -DMAINTAINER=… -P changelog.cmake
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(epoch MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    endif()
  endif()
endif()
# Without either, the time of the build: string(TIMESTAMP) reads SOURCE_DATE_EPOCH itself.
string(TIMESTAMP DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${TEMPLATE} ${OUTPUT}.txt @ONLY)

# Compressed only when the text changed, so that installs see an unchanged file.
file(SHA256 ${OUTPUT}.txt digest)
if(EXISTS ${OUTPUT}.sha256 AND EXISTS ${OUTPUT})
  file(READ ${OUTPUT}.sha256 previous)
  if(previous STREQUAL digest)
    return()
  endif()
endif()
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${OUTPUT}.txt OUTPUT_FILE ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${OUTPUT}.sha256 ${digest})
