// Placeholder translation unit for a layer that has headers only.
