# What `cmake --install` puts under the prefix, besides the libraries and headers that
# each target installs itself:
#   <datadir>/zavprint/resources            the run-time resources
#   <libdir>/cmake/ZAVPrintUI/              find_package(ZAVPrintUI): ZAVPrintUI::ZAVPrintUI
#                                           and ZAVPrintUI::<platform library>
#   <libdir>/pkgconfig/zavprintui.pc        pkg-config --cflags --libs zavprintui
# Both descriptions locate the prefix from their own folder, so the tree may be moved
# or installed with `cmake --install <build> --prefix <elsewhere>`.
include(CMakePackageConfigHelpers)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${ZAV_INSTALL_RESOURCEDIR})

install(EXPORT ZAVPrintUITargets NAMESPACE ZAVPrintUI:: DESTINATION ${ZAV_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZAVPrintUIConfig.cmake.in
  ${CMAKE_BINARY_DIR}/cmake/ZAVPrintUIConfig.cmake
  INSTALL_DESTINATION ${ZAV_INSTALL_CMAKEDIR}
  PATH_VARS ZAV_INSTALL_INCLUDEDIR ZAV_INSTALL_RESOURCEDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/ZAVPrintUIConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/cmake/ZAVPrintUIConfig.cmake ${CMAKE_BINARY_DIR}/cmake/ZAVPrintUIConfigVersion.cmake
  DESTINATION ${ZAV_INSTALL_CMAKEDIR})

# The pkg-config file names the library and every platform library (top first); the
# run path lets a program linked by it run without LD_LIBRARY_PATH.
get_property(zav_platform_libraries GLOBAL PROPERTY ZAV_PLATFORM_LIBRARIES)
list(REVERSE zav_platform_libraries)
set(ZAV_PC_LIBS "-lZAVPrintUI")
foreach(lib ${zav_platform_libraries})
  string(APPEND ZAV_PC_LIBS " -l${lib}")
endforeach()
file(RELATIVE_PATH ZAV_PREFIX_FROM_PCDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" ZAV_PREFIX_FROM_PCDIR "${ZAV_PREFIX_FROM_PCDIR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/zavprintui.pc.in ${CMAKE_BINARY_DIR}/cmake/zavprintui.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/cmake/zavprintui.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
