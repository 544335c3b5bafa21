# The font family "Orlix": DejaVu Sans (free licence, LICENSE.txt beside it), kept in the tree under
# ui/yazi/ so every platform builds with the same font; copied into the build under the Orlix
# names together with its licence and compiled into the application's resources.
set(ORLIX_YAZI_KAYNAK ${CMAKE_CURRENT_SOURCE_DIR}/ui/yazi)
set(ORLIX_YAZI_HEDEF ${CMAKE_CURRENT_BINARY_DIR}/varlik/assets/font)
foreach(dosya DejaVuSans.ttf DejaVuSans-Bold.ttf LICENSE.txt)
  if(NOT EXISTS ${ORLIX_YAZI_KAYNAK}/${dosya})
    message(FATAL_ERROR "The interface font is incomplete: ${ORLIX_YAZI_KAYNAK}/${dosya} is missing "
                        "(DejaVu Sans with its licence belongs in the source tree).")
  endif()
endforeach()
configure_file(${ORLIX_YAZI_KAYNAK}/DejaVuSans.ttf ${ORLIX_YAZI_HEDEF}/Orlix-Regular.ttf COPYONLY)
configure_file(${ORLIX_YAZI_KAYNAK}/DejaVuSans-Bold.ttf ${ORLIX_YAZI_HEDEF}/Orlix-Bold.ttf COPYONLY)
configure_file(${ORLIX_YAZI_KAYNAK}/LICENSE.txt ${ORLIX_YAZI_HEDEF}/LICENSE.txt COPYONLY)
qt_add_resources(app orlix_yazi
  PREFIX /qt/qml/Velmora
  BASE ${CMAKE_CURRENT_BINARY_DIR}/varlik
  FILES ${ORLIX_YAZI_HEDEF}/Orlix-Regular.ttf ${ORLIX_YAZI_HEDEF}/Orlix-Bold.ttf ${ORLIX_YAZI_HEDEF}/LICENSE.txt)
