# GLSL files built into a library as text, so the game reads no shader file at run time and runs
# from any folder (an installed game included).
#
# included:  velmora_embed_glsl(target dir) turns every dir/*.glsl into a generated
#            <build>/generated/<dir below src>/<name>.glsl.inc holding one C++ raw string literal,
#            and gives the target the include folder. A source takes the text as an initializer:
#                const char* const ShaderSources::litVertex =
#                #include "engine/render/shaders/lit.vert.glsl.inc"
#                    ;
#            Editing a .glsl writes its .inc again and rebuilds what includes it; adding one re-runs
#            the configure step (the folder is globbed as the sources are).
# cmake -P:  cmake -DIN=file.glsl -DOUT=file.glsl.inc -P EmbedGlsl.cmake writes one .inc.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${IN}" text)
  # The literal ends at the first )glsl" in the text, which would cut the shader short.
  string(FIND "${text}" ")glsl\"" cut)
  if(NOT cut EQUAL -1)
    message(FATAL_ERROR "${IN}: the text holds )glsl\", which would end its C++ string early")
  endif()
  # The text opens with a newline of its own: it is always joined after something (the version
  # header, the shadow tap count), and so starts on a line of its own whatever that ends with.
  file(WRITE "${OUT}" "R\"glsl(\n${text})glsl\"\n")
  return()
endif()

set(VELMORA_EMBED_GLSL_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(velmora_embed_glsl target dir)
  file(GLOB shaders CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.glsl)
  file(RELATIVE_PATH below_src ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/${dir})
  set(root ${CMAKE_BINARY_DIR}/generated)
  foreach(shader IN LISTS shaders)
    get_filename_component(name ${shader} NAME)
    set(out ${root}/${below_src}/${name}.inc)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${shader} -DOUT=${out} -P ${VELMORA_EMBED_GLSL_SCRIPT}
      DEPENDS ${shader} ${VELMORA_EMBED_GLSL_SCRIPT}
      COMMENT "Embedding ${dir}/${name}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()
