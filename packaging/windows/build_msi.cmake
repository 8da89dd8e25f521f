# Builds the MSI package (cmake -P): wixl from the WiX source, then msibuild for what wixl 0.101
# loses. wixl ignores the database code page, so the database stays at code page 0, where libmsi
# drops every string outside ASCII (the product's name, its publisher, folder and shortcut names
# come out empty). msibuild sets the code page to 950 (Traditional Chinese; Windows Installer
# has no UTF-8 code page) and writes those strings again, now kept.
#
#   cmake -DWXS=... -DOUTPUT=... -DPROGRAM=... -DLOADER=... -DLOADER_LICENSE=... -DICON=...
#         -DPRODUCT=... -DPUBLISHER=... -DNEWER_INSTALLED=... -DWORK=... -P build_msi.cmake
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)

# wixl takes its sources relative to the WiX source's folder only: everything goes into one.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${PROGRAM} ${WORK}/fernway.exe)
file(COPY_FILE ${LOADER} ${WORK}/WebView2Loader.dll)
file(COPY_FILE ${LOADER_LICENSE} ${WORK}/WebView2Loader.LICENSE.txt)
file(COPY_FILE ${ICON} ${WORK}/fernway.ico)
file(COPY_FILE ${WXS} ${WORK}/fernway.wxs)
execute_process(
  COMMAND ${WIXL} --arch x64 -D PROGRAM=fernway.exe -D LOADER=WebView2Loader.dll
          -D LOADER_LICENSE=WebView2Loader.LICENSE.txt -D ICON=fernway.ico -o ${OUTPUT}.part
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
    "UPDATE `LaunchCondition` SET `Description`='${NEWER_INSTALLED}' WHERE `Condition`='NOT WIX_DOWNGRADE_DETECTED'")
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
file(RENAME ${OUTPUT}.part ${OUTPUT})
file(REMOVE_RECURSE ${WORK})
