# The shared table: (context, source, disambiguation, {code: translation}); a code left out
# keeps the source. Each window's texts live in a texts_<window>.py module that fills it.
T = []


def add(ctx, src, tr, comment=None):
    T.append((ctx, src, comment, tr))
