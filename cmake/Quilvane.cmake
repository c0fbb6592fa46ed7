# Our warnings, as an interface target that every target of the tree links
# privately (see quilvane_warn_targets); -Werror with QUILVANE_WERROR.
add_library(quilvane_warnings INTERFACE)
target_compile_options(quilvane_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${QUILVANE_WERROR}>:-Werror>)

# Links quilvane_warnings to every program and library defined in `dir` and
# the folders below it, so that a new target cannot miss them.
function(quilvane_warn_targets dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE quilvane_warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quilvane_warn_targets(${subdir})
  endforeach()
endfunction()

# The headers a library exposes: a folder of its own in the build tree that
# holds only a link to the library's source folder, so that `folder/file.h`
# keeps its spelling and no other folder of src/ is reachable through it.
function(quilvane_expose_headers name)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${include_dir}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${folder} SYMBOLIC)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} INTERFACE ${include_dir})
  else()
    target_include_directories(${name} PUBLIC ${include_dir})
  endif()
endfunction()

# One library per source folder: every .cpp in the folder, linked to DEPS.
# A folder without sources yet becomes an interface library, so the tree
# configures at every stage of the build-up.
function(quilvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  quilvane_expose_headers(${name})
endfunction()

# One test program per test folder: every .cpp in it, run through CTest.
function(quilvane_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE QUILVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  # The names the cases give themselves, not their printed values: short and
  # the same from build to build.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A program that carries the C++ runtime and double-conversion in itself, so
# that starting it loads the C library alone. The sanitizer and fuzz builds
# keep them shared: their runtimes must stand in for the C++ allocator.
function(quilvane_link_runtime_in target)
  if(NOT QUILVANE_SANITIZE AND NOT QUILVANE_FUZZ)
    set_target_properties(${target} PROPERTIES QUILVANE_RUNTIME_LINKED_IN ON)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
