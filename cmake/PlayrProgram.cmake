# playr_add_program(A): the solving program PLAYR-A from the folder it is called in. Its engines
# (every .cpp but main.cpp, in any subfolder) go into the static library playra, which the
# tests link; main.cpp becomes PLAYR-A.EXE.
function(playr_add_program letter)
  string(TOLOWER ${letter} lower)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(playr${lower} STATIC ${sources})
  target_include_directories(playr${lower} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(playr${lower} PUBLIC playrshell playrgfx playrlib platform)
  add_executable(playr-${lower} main.cpp)
  set_target_properties(playr-${lower} PROPERTIES OUTPUT_NAME PLAYR-${letter}.EXE)
  target_link_libraries(playr-${lower} PRIVATE playr${lower})
endfunction()
