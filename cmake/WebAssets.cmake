# WebAssets.cmake: how the browser build packs assets/ (included by cmake/Web.cmake).
#
# Two packages, so that the first frame waits only for what it draws:
#   sinkshot.data        (emcc --preload-file) what the main menu shows on a fresh
#                        install: the font, the materials, the sea's texture, the coin,
#                        the trophy and the first two ranks' badges, plus the index of
#                        the second package. The runtime fetches it beside the wasm and
#                        starts main only once it is in.
#   sinkshot-later.data  (tools/pack-later-assets.py) everything else: the sounds, the
#                        flags, the other badges and icons. The page fetches it once the
#                        first frame is up and the game writes its files into the
#                        virtual file system (engine/backend/web/WebLaterAssets.h);
#                        until then they count as expected, not missing.
# The second package is our own plain concatenation with a JSON index, not a second
# --preload-file package: Emscripten's loader for one would hold a run dependency and
# report nothing we could wait on, while our own fetch tells the page when it is done
# (it installs the service worker only then, so a first visit moves each file once),
# and the game knows the files it expects from the start, before any has arrived.
# Both names go through Module.locateFile, so tools/build-web.sh can give each the hash
# of its content.

set(SINKSHOT_WEB_FIRST_ASSETS
  Fonts/display.ttf
  Textures/water.png
  Images/coin.png
  Images/trophy.png
  Images/rank-bronze.png
  Images/rank-silver.png)
# Files of assets/ that are not the game's: the art's licences go to the site as pages.
set(SINKSHOT_WEB_NOT_ASSETS "^(Licenses/|LICENSES\\.md$)")

# Adds both packages to a browser executable's link.
function(sinkshot_web_asset_packages target)
  file(GLOB_RECURSE assetFiles CONFIGURE_DEPENDS RELATIVE ${SINKSHOT_ASSETS_DIR} ${SINKSHOT_ASSETS_DIR}/*)
  list(SORT assetFiles)
  file(GLOB materials RELATIVE ${SINKSHOT_ASSETS_DIR} ${SINKSHOT_ASSETS_DIR}/Materials/*.mat)
  set(first ${SINKSHOT_WEB_FIRST_ASSETS} ${materials})
  set(later "")
  foreach(file IN LISTS assetFiles)
    if(file MATCHES "${SINKSHOT_WEB_NOT_ASSETS}" OR file IN_LIST first)
      continue()
    endif()
    list(APPEND later ${file})
  endforeach()

  set(firstOptions "")
  foreach(file IN LISTS first)
    if(NOT EXISTS ${SINKSHOT_ASSETS_DIR}/${file})
      message(FATAL_ERROR "cmake/WebAssets.cmake lists ${file}, which is not in assets/")
    endif()
    list(APPEND firstOptions "SHELL:--preload-file ${SINKSHOT_ASSETS_DIR}/${file}@/assets/${file}")
  endforeach()

  set(package ${CMAKE_BINARY_DIR}/sinkshot-later.data)
  set(index ${CMAKE_BINARY_DIR}/sinkshot-later.json)
  list(TRANSFORM later PREPEND ${SINKSHOT_ASSETS_DIR}/ OUTPUT_VARIABLE laterPaths)
  add_custom_command(OUTPUT ${package} ${index}
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/pack-later-assets.py ${package} ${index} ${SINKSHOT_ASSETS_DIR} ${later}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/pack-later-assets.py ${laterPaths}
    COMMENT "Packing the assets that the first screen does not need"
    VERBATIM)
  add_custom_target(${target}_later_assets DEPENDS ${package} ${index})
  add_dependencies(${target} ${target}_later_assets)

  target_link_options(${target} PRIVATE ${firstOptions} "SHELL:--preload-file ${index}@/sinkshot-later.json")
  # Relink when a first asset or the index changes, so sinkshot.data never lags behind.
  list(TRANSFORM first PREPEND ${SINKSHOT_ASSETS_DIR}/ OUTPUT_VARIABLE firstPaths)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${firstPaths} ${index})
endfunction()
