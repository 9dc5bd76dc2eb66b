# Graphics sources: list them in PLATFORM_GRAPHICS_SOURCES.
list(APPEND PLATFORM_GRAPHICS_SOURCES
     picture.cpp
     surface.cpp
     image_list.cpp
     canvas.cpp
     font_file.cpp
     display.cpp)
