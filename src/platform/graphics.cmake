# Graphics sources: list them in PLATFORM_GRAPHICS_SOURCES.
list(APPEND PLATFORM_GRAPHICS_SOURCES picture.cpp)
