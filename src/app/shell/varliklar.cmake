# The font family "Orlix": DejaVu Sans from the Debian package fonts-dejavu-core, copied into the
# build at configure time together with its licence and compiled into the application's resources.
set(ORLIX_YAZI_KAYNAK /usr/share/fonts/truetype/dejavu)
set(ORLIX_YAZI_HEDEF ${CMAKE_CURRENT_BINARY_DIR}/varlik/assets/font)
if(EXISTS ${ORLIX_YAZI_KAYNAK}/DejaVuSans.ttf)
  configure_file(${ORLIX_YAZI_KAYNAK}/DejaVuSans.ttf ${ORLIX_YAZI_HEDEF}/Orlix-Regular.ttf COPYONLY)
  configure_file(${ORLIX_YAZI_KAYNAK}/DejaVuSans-Bold.ttf ${ORLIX_YAZI_HEDEF}/Orlix-Bold.ttf COPYONLY)
  if(EXISTS /usr/share/doc/fonts-dejavu-core/copyright)
    configure_file(/usr/share/doc/fonts-dejavu-core/copyright ${ORLIX_YAZI_HEDEF}/LICENSE.txt COPYONLY)
  endif()
  qt_add_resources(app orlix_yazi
    PREFIX /qt/qml/Velmora
    BASE ${CMAKE_CURRENT_BINARY_DIR}/varlik
    FILES ${ORLIX_YAZI_HEDEF}/Orlix-Regular.ttf ${ORLIX_YAZI_HEDEF}/Orlix-Bold.ttf)
else()
  message(WARNING "fonts-dejavu-core is missing: the interface falls back to the system font")
endif()
