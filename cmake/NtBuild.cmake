# The build graph that the native build (CMakeLists.txt) and the web build
# (web/CMakeLists.txt, under Emscripten) share: the layers, the help texts
# compiled into the programs, and the programs. What differs between the two is
# said here, in the one place: which files of the console kit each compiles, and
# what a program becomes (an executable, or objects for the one module).

# Files that belong to one build alone: natively the terminal backend and the
# program frame; in the web build the web backend and the frame that runs every
# program of the module.
set(NT_NATIVE_ONLY_SOURCES lib/console/backend/terminal.cpp lib/console/program.cpp)
set(NT_WEB_ONLY_SOURCES lib/console/backend/web.cpp lib/console/web_program.cpp)

# nt_layer(TARGET LAYER [LINKED...]): the library of lib/LAYER, linking the
# libraries named after it. Its headers are included as "<layer>/<file>.h"
# through an include folder of its own in the build tree, which holds that layer
# alone, so a target sees just the layers it links: the number-theory library,
# which does not link the console, cannot include it.
function(nt_layer target layer)
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  if(NOT EXISTS ${root}/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/lib/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lib/${layer}/*.cpp)
  if(EMSCRIPTEN)
    set(other_build ${NT_NATIVE_ONLY_SOURCES})
  else()
    set(other_build ${NT_WEB_ONLY_SOURCES})
  endif()
  foreach(file ${other_build})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# The layers, one library each: the integer model; the number-theory library on
# it; the console kit on it, with the timing module that reads the console's
# clock; the shared screens of the walks, tables and matrices on the library and
# the console. NT_LIBS is what a program links.
function(nt_add_layers)
  nt_layer(nt_whole whole)
  nt_layer(nt_modkit modkit nt_whole)
  if(EMSCRIPTEN)
    nt_layer(nt_console console nt_whole)
  else()
    nt_layer(nt_console console nt_whole ${CURSES_LIBRARIES})
    target_include_directories(nt_console PRIVATE ${CURSES_INCLUDE_DIRS})
  endif()
  target_compile_definitions(nt_console PRIVATE NT_SUITE_VERSION="${PROJECT_VERSION}")
  nt_layer(nt_timing timing nt_console)
  nt_layer(nt_walks walks nt_modkit nt_console)
  set(NT_LIBS nt_walks nt_timing PARENT_SCOPE)
endfunction()

# nt_embed_help(NAME HELP OUT_VAR): a C++ source, generated at build time from
# the help text HELP by embed_help.cmake, that carries the text (kProgramHelp,
# or registered under the program's name in the web build); its path in OUT_VAR.
function(nt_embed_help name help out_var)
  set(source ${CMAKE_BINARY_DIR}/generated/${name}/help.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${help} -DOUTPUT=${source} -P ${CMAKE_SOURCE_DIR}/cmake/embed_help.cmake
    DEPENDS ${help} ${CMAKE_SOURCE_DIR}/cmake/embed_help.cmake
    COMMENT "Embedding the help text of ${name}"
    VERBATIM)
  set(${out_var} ${source} PARENT_SCOPE)
endfunction()

# nt_add_program(NAME): the program in programs/NAME, its sources and its help
# text compiled in, linking NT_LIBS. Natively it is an executable of its own. In
# the web build it is an object library compiled with NT_WEB_PROGRAM set to its
# name (NT_PROGRAM then registers its main routine), for the one module that
# links every program; a program keeps its own names in an unnamed namespace, or
# in a namespace of its own (its headers), so that the programs can share it.
function(nt_add_program name)
  set(dir ${CMAKE_SOURCE_DIR}/programs/${name})
  if(NOT EXISTS ${dir}/help)
    message(FATAL_ERROR "programs/${name}/help is missing: every program carries its help text")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  nt_embed_help(${name} ${dir}/help help_source)
  if(EMSCRIPTEN)
    add_library(${name} OBJECT ${sources} ${help_source})
    target_compile_definitions(${name} PRIVATE NT_WEB_PROGRAM="${name}")
  else()
    add_executable(${name} ${sources} ${help_source})
  endif()
  target_link_libraries(${name} PRIVATE ${NT_LIBS})
endfunction()

# The programs: every folder under programs/ with a main.cpp, named after it, in
# NT_PROGRAMS. programs/catalogue names every program once, in the order the
# catalogue shows them (NT_CATALOGUE); the launcher, the man pages, the package
# and the web site take the programs from it, so the two must agree.
function(nt_add_programs)
  file(GLOB mains CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/programs/*/main.cpp)
  set(programs "")
  foreach(main ${mains})
    get_filename_component(dir ${main} DIRECTORY)
    get_filename_component(name ${dir} NAME)
    nt_add_program(${name})
    list(APPEND programs ${name})
  endforeach()
  add_custom_target(programs DEPENDS ${programs})

  file(STRINGS ${CMAKE_SOURCE_DIR}/programs/catalogue catalogue REGEX "^[a-z0-9-]+$")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/programs/catalogue)
  set(sorted_catalogue ${catalogue})
  set(sorted_programs ${programs})
  list(SORT sorted_catalogue)
  list(SORT sorted_programs)
  if(NOT sorted_catalogue STREQUAL sorted_programs)
    message(FATAL_ERROR "programs/catalogue (${sorted_catalogue}) must name each folder of "
                        "programs/ with a main.cpp (${sorted_programs}) once")
  endif()
  set(NT_PROGRAMS ${programs} PARENT_SCOPE)
  set(NT_CATALOGUE ${catalogue} PARENT_SCOPE)
endfunction()
