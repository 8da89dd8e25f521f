# The MSI package for managed deployment, fernway-<version>-x64.msi in the build folder: the same
# files as the installer, per machine under Program Files, a Start-menu shortcut and an entry
# among the installed programs. Tested under wine by tests/msi.test.mjs, with an older package
# of the same upgrade code that it replaces.
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
set(FERNWAY_MSI_NEWER_INSTALLED "這台電腦已經安裝了較新版本的${FERNWAY_PRODUCT_NAME}。")

set(FERNWAY_MSI_SETUP_INSTALLED
    "這台電腦已經用安裝程式（setup.exe）安裝了${FERNWAY_PRODUCT_NAME}，不能再用 MSI 套件安裝。請先在「設定」的「應用程式」中解除安裝${FERNWAY_PRODUCT_NAME}，再安裝本套件。")
set(FERNWAY_MSI_OLD_WINDOWS "${FERNWAY_PRODUCT_NAME}需要 Windows 10（版本 1703）或更新版本，無法安裝在這台電腦上。")

# build_msi.cmake's command for a package of the program with `loader` as its
# WebView2Loader.dll, from the WiX source `wxs`; the caller adds -DOUTPUT=… and -DWORK=…, and
# -DSIGN=… and -DFIXED_RUNTIME=… to sign it or make it carry a runtime.
function(fernway_msi_command out wxs loader)
  set(${out} ${CMAKE_COMMAND} -DWXS=${wxs} -DPROGRAM=${RELEASE_PROGRAM} -DLOADER=${loader}
      -DNOTICES=${NOTICES} -DICON=${ICON} -DPRODUCT=${FERNWAY_PRODUCT_NAME}
      -DPUBLISHER=${FERNWAY_PUBLISHER} -DNEWER_INSTALLED=${FERNWAY_MSI_NEWER_INSTALLED}
      -DSETUP_INSTALLED=${FERNWAY_MSI_SETUP_INSTALLED} -DOLD_WINDOWS=${FERNWAY_MSI_OLD_WINDOWS}
      -DNAMESPACE=${FERNWAY_MSI_UPGRADE_CODE} PARENT_SCOPE)
endfunction()

# fernway_msi(NAME OUTPUT VERSION LOADER): a package of the program at VERSION, with LOADER as
# its WebView2Loader.dll. Its product code follows from the version: one code per version, the
# same for every build of it. FERNWAY_MSI_COMMAND is left with its command.
function(fernway_msi name output version loader)
  set(FERNWAY_MSI_VERSION ${version})
  string(UUID FERNWAY_MSI_PRODUCT_CODE NAMESPACE ${FERNWAY_MSI_UPGRADE_CODE} NAME ${version}
         TYPE SHA1 UPPER)
  set(wxs ${CMAKE_CURRENT_BINARY_DIR}/${name}.wxs)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/fernway.wxs.in ${wxs} @ONLY)
  fernway_msi_command(command ${wxs} ${loader})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env ${SIGN_ENV} --
            ${command} ${SIGN_WITH} ${FIXED_RUNTIME_WITH} -DOUTPUT=${output}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name} -P ${CMAKE_CURRENT_SOURCE_DIR}/build_msi.cmake
    DEPENDS ${RELEASE_PROGRAM} ${wxs} ${ICON} ${NOTICES} ${loader} ${SIGNING} ${SIGN_SCRIPT}
            ${FIXED_RUNTIME_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/build_msi.cmake
    COMMENT "Building the MSI package ${name}"
    VERBATIM)
  set(FERNWAY_MSI_COMMAND ${command} PARENT_SCOPE)
endfunction()

# The older package the upgrade test starts from: version 0.0.1, and the test stand-in loader in
# place of the SDK's, so that the upgrade's new files can be told from the old.
set(OLDER_MSI ${CMAKE_CURRENT_BINARY_DIR}/fernway-0.0.1-test-x64.msi)
fernway_msi(msi-older ${OLDER_MSI} 0.0.1 $<TARGET_FILE:fernway_test_webview2_loader>)
add_custom_target(msi_older_for_tests ALL DEPENDS ${OLDER_MSI} fernway_test_webview2_loader)

set(MSI ${CMAKE_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-x64.msi)
fernway_msi(msi ${MSI} ${PROJECT_VERSION} ${LOADER})
add_custom_target(msi ALL DEPENDS ${MSI})

add_test(NAME host.win32.msi
  COMMAND ${NODE_EXECUTABLE} --test --test-reporter=spec ${CMAKE_CURRENT_SOURCE_DIR}/tests/msi.test.mjs)
set_tests_properties(host.win32.msi PROPERTIES
  TIMEOUT 600
  ENVIRONMENT "FERNWAY_MSI=${MSI};FERNWAY_OLDER_MSI=${OLDER_MSI};FERNWAY_PROGRAM=${RELEASE_PROGRAM};FERNWAY_NOTICES=${NOTICES};FERNWAY_SETUP=${SETUP};FERNWAY_SDK_LOADER=${LOADER};FERNWAY_OLDER_LOADER=$<TARGET_FILE:fernway_test_webview2_loader>;FERNWAY_READ_DIALOG=$<TARGET_FILE:fernway_read_dialog>;FERNWAY_WINE=${FERNWAY_WINE}")
