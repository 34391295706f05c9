# The password file "unins000.dll" holding the initial password, written beside the
# program once: the tool leaves an existing file alone, so a changed password survives
# every rebuild.
add_executable(make_password_file ${CMAKE_CURRENT_LIST_DIR}/make_password_file.cpp)
target_link_libraries(make_password_file PRIVATE labrivo_core)

add_custom_target(password_file ALL
    COMMAND make_password_file ${CMAKE_BINARY_DIR}/unins000.dll
    COMMENT "Password file beside the program"
    VERBATIM)
