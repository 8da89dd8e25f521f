# Builds the MSI package (cmake -P): wixl from the WiX source, then msibuild for what wixl 0.101
# loses. wixl ignores the database code page, so the database stays at code page 0, where libmsi
# drops every string outside ASCII (the product's name, its publisher, folder and shortcut names
# come out empty). msibuild sets the code page to 950 (Traditional Chinese; Windows Installer
# has no UTF-8 code page) and writes those strings again, now kept.
#
# Then, with SIGN (sign.sh), the package is signed.
#
#   cmake -DWXS=... -DOUTPUT=... -DPROGRAM=... -DLOADER=... -DNOTICES=... -DICON=...
#         -DPRODUCT=... -DPUBLISHER=... -DNEWER_INSTALLED=... -DSETUP_INSTALLED=...
#         -DOLD_WINDOWS=... -DNAMESPACE=<upgrade code> -DWORK=...
#         [-DFIXED_RUNTIME=<folder>] [-DSIGN=<sign.sh>] -P build_msi.cmake
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)

# wixl takes its sources relative to the WiX source's folder only: everything goes into one.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${PROGRAM} ${WORK}/fernway.exe)
file(COPY_FILE ${LOADER} ${WORK}/WebView2Loader.dll)
file(COPY_FILE ${NOTICES} ${WORK}/THIRD-PARTY-NOTICES.txt)
file(COPY_FILE ${ICON} ${WORK}/fernway.ico)
file(READ ${WXS} wxs)

# A fixed-version runtime goes into WebView2Runtime beside the program: a directory element for
# each of its folders, a component for each file. The identifiers and the components' GUIDs
# follow from each path, so they stay the same from build to build.
if(FIXED_RUNTIME)
  set(runtime_components "")
  function(runtime_directory folder relative indent out)
    set(xml "")
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
    list(SORT entries)
    foreach(entry IN LISTS entries)
      set(path ${relative}/${entry})
      string(MD5 hash ${path})
      string(SUBSTRING ${hash} 0 24 hash)
      if(IS_DIRECTORY ${folder}/${entry})
        runtime_directory(${folder}/${entry} ${path} "${indent}  " inner)
        string(APPEND xml "${indent}<Directory Id=\"rt_d${hash}\" Name=\"${entry}\">\n${inner}${indent}</Directory>\n")
      else()
        string(UUID guid NAMESPACE ${NAMESPACE} NAME "WebView2Runtime${path}" TYPE SHA1)
        string(APPEND xml "${indent}<Component Id=\"rt_c${hash}\" Guid=\"${guid}\" Win64=\"yes\">"
               "<File Id=\"rt_f${hash}\" Name=\"${entry}\" Source=\"WebView2Runtime${path}\" KeyPath=\"yes\"/>"
               "</Component>\n")
        set_property(GLOBAL APPEND_STRING PROPERTY runtime_refs
                     "      <ComponentRef Id=\"rt_c${hash}\"/>\n")
      endif()
    endforeach()
    set(${out} "${xml}" PARENT_SCOPE)
  endfunction()
  file(COPY ${FIXED_RUNTIME}/ DESTINATION ${WORK}/WebView2Runtime)
  runtime_directory(${FIXED_RUNTIME} "" "            " inner)
  get_property(refs GLOBAL PROPERTY runtime_refs)
  string(REPLACE "<!--FIXED_RUNTIME_DIRECTORY-->"
         "<Directory Id=\"FixedRuntime\" Name=\"WebView2Runtime\">\n${inner}          </Directory>"
         wxs "${wxs}")
  string(REPLACE "<!--FIXED_RUNTIME_COMPONENTS-->" "${refs}" wxs "${wxs}")
endif()
file(WRITE ${WORK}/fernway.wxs "${wxs}")
execute_process(
  COMMAND ${WIXL} --arch x64 -D PROGRAM=fernway.exe -D LOADER=WebView2Loader.dll
          -D NOTICES=THIRD-PARTY-NOTICES.txt -D ICON=fernway.ico -o ${OUTPUT}.part
          fernway.wxs
  WORKING_DIRECTORY ${WORK}
  COMMAND_ERROR_IS_FATAL ANY)

# Tables in msiinfo's export form: column names, column types, then the table's name line.
file(WRITE ${WORK}/_ForceCodepage.idt "\r\n\r\n950\t_ForceCodepage\r\n")
file(WRITE ${WORK}/_SummaryInformation.idt
     "PropertyId\tValue\r\ni2\tl255\r\n_SummaryInformation\tPropertyId\r\n1\t950\r\n7\tx64;1028\r\n")
set(queries
    "UPDATE `Property` SET `Value`='${PRODUCT}' WHERE `Property`='ProductName'"
    "UPDATE `Property` SET `Value`='${PUBLISHER}' WHERE `Property`='Manufacturer'"
    # Short and long names: the short one for file systems without long names.
    "UPDATE `Directory` SET `DefaultDir`='fernway|${PRODUCT}' WHERE `Directory`='INSTALLDIR'"
    "UPDATE `Shortcut` SET `Name`='fernway|${PRODUCT}' WHERE `Shortcut`='StartMenu'"
    "UPDATE `LaunchCondition` SET `Description`='${NEWER_INSTALLED}' WHERE `Condition`='NOT WIX_DOWNGRADE_DETECTED'"
    "UPDATE `LaunchCondition` SET `Description`='${SETUP_INSTALLED}' WHERE `Description`='SETUP_INSTALLED'"
    "UPDATE `LaunchCondition` SET `Description`='${OLD_WINDOWS}' WHERE `Description`='OLD_WINDOWS'")
set(arguments)
foreach(query IN LISTS queries)
  list(APPEND arguments -q "${query}")
endforeach()
# One msibuild each, in this order: it takes one kind of option at a time, and the code page
# must be in place before the strings are written.
foreach(step IN ITEMS "-i;${WORK}/_ForceCodepage.idt" "-i;${WORK}/_SummaryInformation.idt"
                      "-s;${PRODUCT};${PUBLISHER}")
  execute_process(COMMAND ${MSIBUILD} ${OUTPUT}.part ${step} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND ${MSIBUILD} ${OUTPUT}.part ${arguments} COMMAND_ERROR_IS_FATAL ANY)
if(SIGN)
  execute_process(COMMAND ${SIGN} ${OUTPUT}.part COMMAND_ERROR_IS_FATAL ANY)
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
file(REMOVE_RECURSE ${WORK})
