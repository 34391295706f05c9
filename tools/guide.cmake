# The user guide "Guida.pdf" beside the program, written from the program's help texts
# and rewritten whenever they change (they live in labrivo_core, which the tool links).
add_executable(make_guide ${CMAKE_CURRENT_LIST_DIR}/make_guide.cpp)
target_link_libraries(make_guide PRIVATE labrivo_core)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/Guida.pdf
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_guide> ${CMAKE_BINARY_DIR}/Guida.pdf
    DEPENDS make_guide
    COMMENT "User guide beside the program"
    VERBATIM)
add_custom_target(user_guide ALL DEPENDS ${CMAKE_BINARY_DIR}/Guida.pdf)
# Building the program builds its guide.
add_dependencies(labrivo user_guide)
