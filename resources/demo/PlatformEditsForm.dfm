object PlatformEditsForm: TPlatformEditsForm
  Left = 10
  Top = 10
  Width = 470
  Height = 340
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Caption = 'Velmora platform controls: editing'
  Position = poDesigned
  OnCreate = FormCreate
  object NameLabel: TLabel
    Left = 12
    Top = 14
    Caption = 'Name'
  end
  object NameEdit: TEdit
    Left = 80
    Top = 10
    Width = 150
    Height = 21
    Text = 'Ada Lovelace'
    TabOrder = 0
    OnChange = ControlChange
  end
  object SecretLabel: TLabel
    Left = 12
    Top = 42
    Caption = 'Password'
  end
  object SecretEdit: TEdit
    Left = 80
    Top = 38
    Width = 150
    Height = 21
    PasswordChar = '*'
    Text = 'secret'
    TabOrder = 1
    OnChange = ControlChange
  end
  object DateLabel: TLabel
    Left = 12
    Top = 70
    Caption = 'Date'
  end
  object DateEdit: TMaskEdit
    Left = 80
    Top = 66
    Width = 150
    Height = 21
    EditMask = '!99/99/9999;1; '
    TabOrder = 2
    OnChange = ControlChange
  end
  object FruitLabel: TLabel
    Left = 12
    Top = 98
    Caption = 'Fruit'
  end
  object FruitCombo: TComboBox
    Left = 80
    Top = 94
    Width = 150
    Height = 21
    Items.Strings = (
      'Apple'
      'Banana'
      'Cherry'
      'Damson'
      'Elderberry'
      'Fig'
      'Grape')
    TabOrder = 3
    Text = 'Cherry'
    OnChange = ControlChange
  end
  object SizeCombo: TComboBox
    Left = 80
    Top = 122
    Width = 150
    Height = 21
    Style = csDropDownList
    Items.Strings = (
      'Small'
      'Medium'
      'Large')
    ItemIndex = 1
    TabOrder = 4
    OnChange = ControlChange
  end
  object NotesMemo: TMemo
    Left = 12
    Top = 154
    Width = 218
    Height = 140
    Lines.Strings = (
      'A memo: type, select with the mouse or Shift and the arrows,'
      'copy and paste with Ctrl+C and Ctrl+V, undo with Ctrl+Z.'
      'Long lines wrap at the edge; the bar scrolls the rest.'
      ''
      'Line 5'
      'Line 6'
      'Line 7'
      'Line 8'
      'Line 9'
      'Line 10')
    ScrollBars = ssVertical
    TabOrder = 5
    OnChange = ControlChange
  end
  object ColourList: TListBox
    Left = 244
    Top = 10
    Width = 200
    Height = 120
    Items.Strings = (
      'Red'
      'Orange'
      'Yellow'
      'Green'
      'Blue'
      'Indigo'
      'Violet'
      'Black'
      'White'
      'Grey')
    MultiSelect = True
    TabOrder = 6
    OnClick = ControlChange
  end
  object MonthGrid: TDrawGrid
    Left = 244
    Top = 140
    Width = 200
    Height = 154
    ColCount = 7
    RowCount = 7
    FixedCols = 0
    DefaultColWidth = 27
    DefaultRowHeight = 20
    ScrollBars = ssNone
    TabOrder = 7
    OnDrawCell = GridDrawCell
    OnSelectCell = GridSelectCell
  end
end
