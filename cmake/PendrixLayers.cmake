# The platform-free library is built as one static library per folder, stacked in layers:
#
#   pendrix_core                      conversions, the diary, its file, metrics
#   pendrix_html, pendrix_shell,      the markup engine; settings, recent-first lists, commands;
#   pendrix_controls                  the controls' key filters and value rules (all on core)
#   pendrix_reports                   report and evaluation builders (on html and shell)
#   pendrix_dialogs                   the editing windows' rules (on html, shell and controls)
#
# A layer sees the headers of its own folder and of the layers it is built on, nothing else:
# its include folder holds a link to its own source folder only, and the folders below come
# with the libraries it links. An include against the layering therefore does not compile.
#
#   pendrix_layer(name folder [BELOW lib...] SOURCES a.cpp ...)
function(pendrix_layer name folder)
  cmake_parse_arguments(L "" "" "BELOW;SOURCES" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  set(include_dir ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_dir})
  target_link_libraries(${name} PUBLIC ${L_BELOW})
  pendrix_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY PENDRIX_LAYERS ${name})
endfunction()
