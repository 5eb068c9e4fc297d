# Puts the program's resources (made in resources/) into a program: Project1,
# and programs that build TForm1 from its stored description as Project1 does.
function(add_program_resources target)
  set(rc "${PROJECT_SOURCE_DIR}/resources/Project1.rc")
  get_target_property(layout_dir unit1_layout_cp1251 BINARY_DIR)
  target_sources(${target} PRIVATE "${rc}")
  add_dependencies(${target} unit1_layout_cp1251)
  set_property(SOURCE "${rc}" TARGET_DIRECTORY ${target} APPEND PROPERTY INCLUDE_DIRECTORIES
    "${PROJECT_SOURCE_DIR}/resources" "${layout_dir}")
  set_property(SOURCE "${rc}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
    "${layout_dir}/Unit1.layout.cp1251"
    "${layout_dir}/version.h"
    "${PROJECT_SOURCE_DIR}/resources/Project1.manifest"
    "${PROJECT_SOURCE_DIR}/resources/mainicon.ico")
endfunction()
