# Graphics sources: list them in PLATFORM_GRAPHICS_SOURCES.
