# The MSI package for managed deployment, fernway-<version>-x64.msi in the build folder: the same
# files as the installer, per machine under Program Files, a Start-menu shortcut and an entry
# among the installed programs. Tested under wine by tests/msi.test.mjs, with an older package
# of the same upgrade code that it replaces.
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
set(FERNWAY_MSI_NEWER_INSTALLED "這台電腦已經安裝了較新版本的${FERNWAY_PRODUCT_NAME}。")

# fernway_msi(NAME OUTPUT VERSION LOADER): a package of the program at VERSION, with LOADER as
# its WebView2Loader.dll. Its product code follows from the version: one code per version, the
# same for every build of it.
function(fernway_msi name output version loader)
  set(FERNWAY_MSI_VERSION ${version})
  string(UUID FERNWAY_MSI_PRODUCT_CODE NAMESPACE ${FERNWAY_MSI_UPGRADE_CODE} NAME ${version}
         TYPE SHA1 UPPER)
  set(wxs ${CMAKE_CURRENT_BINARY_DIR}/${name}.wxs)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/fernway.wxs.in ${wxs} @ONLY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DWXS=${wxs} -DOUTPUT=${output} -DPROGRAM=$<TARGET_FILE:fernway>
            -DLOADER=${loader} -DLOADER_LICENSE=${FERNWAY_WEBVIEW2_SDK}/LICENSE.txt -DICON=${ICON}
            -DPRODUCT=${FERNWAY_PRODUCT_NAME} -DPUBLISHER=${FERNWAY_PUBLISHER}
            -DNEWER_INSTALLED=${FERNWAY_MSI_NEWER_INSTALLED}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name} -P ${CMAKE_CURRENT_SOURCE_DIR}/build_msi.cmake
    DEPENDS fernway ${wxs} ${ICON} ${loader} ${CMAKE_CURRENT_SOURCE_DIR}/build_msi.cmake
    COMMENT "Building the MSI package ${name}"
    VERBATIM)
endfunction()

set(MSI ${CMAKE_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-x64.msi)
fernway_msi(msi ${MSI} ${PROJECT_VERSION} ${LOADER})
add_custom_target(msi ALL DEPENDS ${MSI})

# The older package the upgrade test starts from: version 0.0.1, and the test stand-in loader in
# place of the SDK's, so that the upgrade's new files can be told from the old.
set(OLDER_MSI ${CMAKE_CURRENT_BINARY_DIR}/fernway-0.0.1-test-x64.msi)
fernway_msi(msi-older ${OLDER_MSI} 0.0.1 $<TARGET_FILE:fernway_test_webview2_loader>)
add_custom_target(msi_older_for_tests ALL DEPENDS ${OLDER_MSI} fernway_test_webview2_loader)

add_test(NAME host.win32.msi
  COMMAND ${NODE_EXECUTABLE} --test --test-reporter=spec ${CMAKE_CURRENT_SOURCE_DIR}/tests/msi.test.mjs)
set_tests_properties(host.win32.msi PROPERTIES
  TIMEOUT 600
  ENVIRONMENT "FERNWAY_MSI=${MSI};FERNWAY_OLDER_MSI=${OLDER_MSI};FERNWAY_PROGRAM=$<TARGET_FILE:fernway>;FERNWAY_SDK_LOADER=${LOADER};FERNWAY_OLDER_LOADER=$<TARGET_FILE:fernway_test_webview2_loader>;FERNWAY_READ_DIALOG=$<TARGET_FILE:fernway_read_dialog>;FERNWAY_WINE=${FERNWAY_WINE}")
